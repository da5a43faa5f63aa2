#pragma once
// ServiceWiring: the one place where the start-up connects the libraries'
// service hooks to the services that fill them. While an instance lives:
//
//  * the item and card slots' icon hooks load through the icon services;
//  * web pages open through the device (which opens only http and https);
//  * buying vigour reads the VIP purchase limit from the VIP table and the
//    pay discount from the shared data store (looked up at each call: the
//    store registers long after start-up);
//  * debug mode puts the frame-rate and memory meter on the debug layer;
//  * the module framework stops the effects, plays a mediator's music and
//    stops the music through the sound player;
//  * music tracks are read from the storage mirror first, else from the
//    resource folder;
//  * the loading panel shows a tip of the text table and waves its letters.
//
// The destructor empties every hook again (the sending of the buy-vigour
// request keeps its default: the connection's mediator).
#include <memory>

namespace platform {
class Device;
class DisplayObjectContainer;
}  // namespace platform

namespace GameLogic {
class McWaveAni;
class SystemStatsViewer;
}  // namespace GameLogic

namespace client {

class ServiceWiring {
public:
    // The device must outlive the wiring.
    explicit ServiceWiring(platform::Device& device);
    ~ServiceWiring();
    ServiceWiring(const ServiceWiring&) = delete;
    ServiceWiring& operator=(const ServiceWiring&) = delete;

    // The meter of the debug layer (nullptr until the layers are set up in
    // debug mode; the newest one when they are set up again).
    GameLogic::SystemStatsViewer* statsViewer() const { return stats_.get(); }

private:
    void waveLetters(platform::DisplayObjectContainer& letters, bool play);

    std::unique_ptr<GameLogic::SystemStatsViewer> stats_;
    // The wave of the loading panel's letters and the container it moves.
    std::unique_ptr<GameLogic::McWaveAni> wave_;
    const platform::DisplayObjectContainer* waveLetters_ = nullptr;
};

}  // namespace client

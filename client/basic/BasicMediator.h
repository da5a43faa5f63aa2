#pragma once
// Base of every module's mediator: owns the module's view on its layer and
// runs the open, close and release protocol of a module.
//
// A feature sets keepMode, inModuleManager and isRemoveCommand in its
// onRegister before it calls the base, then builds its view from `picker`,
// adds it to `layer` and normally calls openMediator itself.
#include <any>
#include <memory>
#include <string>

#include "client/com/utils/Record.h"
#include "platform/mvc/Mediator.h"

namespace platform {
class DisplayObjectContainer;
class Event;
class Services;
class SymbolTable;
}  // namespace platform

namespace com {
class LoadPicker;
}
namespace client {
class SoundPort;
struct ConstValues;
}  // namespace client

namespace basic {

class BasicView;
class BasicProxy;

class BasicMediator : public platform::Mediator, public std::enable_shared_from_this<BasicMediator> {
public:
    // Takes layer, picker and entry from the open record.
    BasicMediator(std::string name, com::RecordPtr record);
    ~BasicMediator() override;

    std::shared_ptr<platform::DisplayObjectContainer> layer;
    std::shared_ptr<com::LoadPicker> picker;
    std::shared_ptr<BasicView> view;
    bool isHide = false;
    bool keepMode = false;
    bool inModuleManager = true;
    bool isRemoveCommand = false;
    std::string entry = "default";

    void onRegister() override;
    // Releases the module's art cache and picker (not in keep mode) and the view.
    void onRemove() override;

    // Announces the opening (when inModuleManager), shows and raises the view.
    virtual void openMediator(com::RecordPtr body = nullptr);
    // Hides (keep mode) or removes the module; see the class comment.
    virtual void closeMediator();
    // A close that also removes the module's command and proxy.
    void release();

    const std::string& className() const { return mediatorName(); }
    std::shared_ptr<BasicProxy> proxy() const;
    virtual std::any mediatorShareData(const std::string& name);
    // The open record the mediator was made with.
    com::RecordPtr viewComponents() const;
    void updateStageSize(platform::Event* event = nullptr);

    // The run the mediator was made in, its art (the run's symbol table) and
    // its settings and state values: what the mediator makes its view and
    // panels from and hands them (std::logic_error outside a run).
    platform::Services& run() const;
    platform::SymbolTable& art() const;
    client::ConstValues& values() const;

protected:
    // The sound port of the run the mediator was made in; nullptr, after one
    // warning, when nobody provides it (or outside a run).
    client::SoundPort* sound() const;

private:
    // The run the mediator was made in (nullptr outside a run): features make
    // their mediators with the design's constructors, so the mediator notes
    // its run once, and a close stops that run's sounds.
    platform::Services* madeIn_;
};

}  // namespace basic

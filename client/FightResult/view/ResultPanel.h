#pragma once
// What the victory and defeat panels share: the art symbol, its replay and
// exit buttons (which the pop-in blocks), and child look-ups.
#include <functional>
#include <memory>
#include <string>

#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace FightResult {

class ResultPanel {
public:
    ResultPanel(std::shared_ptr<platform::DisplayObjectContainer> art, std::function<void()> exitHandler);
    virtual ~ResultPanel();
    ResultPanel(const ResultPanel&) = delete;
    ResultPanel& operator=(const ResultPanel&) = delete;

    // True blocks the replay and exit buttons.
    void cancelMouseInGuide(bool block) { blocked_ = block; }
    bool blocked() const { return blocked_; }
    // The buttons, as a release on them would.
    void pressReplay();
    void pressExit();
    virtual void destroy();

    const std::shared_ptr<platform::DisplayObjectContainer>& art() const { return art_; }
    std::shared_ptr<platform::DisplayObject> child(const std::string& path) const;
    std::shared_ptr<platform::TextField> textField(const std::string& path) const;
    void show(const std::string& path, bool on) const;

protected:
    std::shared_ptr<platform::DisplayObjectContainer> art_;
    std::function<void()> exit_;
    bool blocked_ = false;
    bool destroyed_ = false;
};

}  // namespace FightResult

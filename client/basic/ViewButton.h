#pragma once
// ViewButton: the wrapper a module view keeps around its art's close or
// question button (a touch button or a frame-labelled button of the UI kit).
// The UI kit sits above the module framework, so the start-up installs the
// factory (ViewButtonServices); the view only drives the wrapper.
namespace basic {

class ViewButton {
public:
    virtual ~ViewButton() = default;
    // Turns the button on or off (off: it reacts to no press).
    virtual void setEnabled(bool on) = 0;
    // Destroys (disposes) the button and stops listening for its click.
    virtual void destroy() = 0;
};

}  // namespace basic

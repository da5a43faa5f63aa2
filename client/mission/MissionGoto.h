#pragma once
// The task go-to: a task's trace text "title|type|value1|value2" and the
// dispatcher that turns a go-to type into the opening of its target screen.
// The dispatcher speaks to the module framework through GotoModules, so that
// every row of the table can be checked on its own.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "client/com/utils/Record.h"

namespace GameLogic {
class Fighter;
}

namespace mission {

// A trace text split at "|": the title, and the go-to type and its two values
// as text (a missing part is empty) and as whole numbers (0 when missing or
// not a number).
struct TraceText {
    std::string title;
    std::array<std::string, 3> parts;  // type, value1, value2
    int type = 0;
    int value1 = 0;
    int value2 = 0;
    static TraceText split(std::string_view tracing);
    // A part read as a whole number, as the dispatcher reads it.
    static int number(std::string_view part);
};

// What the dispatcher asks of the module framework.
class GotoModules {
public:
    virtual ~GotoModules() = default;
    virtual bool isOpen(std::string_view module) const = 0;
    virtual bool hasMediator(std::string_view module) const = 0;
    virtual void open(std::string_view module, com::RecordPtr body = nullptr) = 0;
    virtual void close(std::string_view module) = 0;
    // The current scene goes back to the default (-1).
    virtual void defaultScene() = 0;
    // The player's current normal chapter and the fighter of the first occupied team slot.
    virtual int chapterId() const = 0;
    virtual std::shared_ptr<GameLogic::Fighter> reelFighter() const = 0;
};

// The module framework of the current run (utils::Module, the shared data store).
class RunModules : public GotoModules {
public:
    bool isOpen(std::string_view module) const override;
    bool hasMediator(std::string_view module) const override;
    void open(std::string_view module, com::RecordPtr body) override;
    void close(std::string_view module) override;
    void defaultScene() override;
    int chapterId() const override;
    std::shared_ptr<GameLogic::Fighter> reelFighter() const override;
};

// Performs the row of the go-to table for `type`; a type it does not know does nothing.
void missionGoto(int type, int value1, int value2, GotoModules& modules);

// Closes the campaign when it is open, and sets the default scene.
void closeFuben(GotoModules& modules);

}  // namespace mission

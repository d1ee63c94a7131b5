/*
 * Checks how a context turns events into commands and views into mediators, with small classes
 * that write what happens into a shared Diary. The injector keeps one Diary and one Answer for a
 * test, so the commands and the helpers diary() and answer() reach the same objects. LoadCommand
 * waits for an Answer before it writes, which lets a test act in the middle of a sequence.
 */
#include "base/context/Context.h"

#include "base/context/SequenceCommand.h"
#include "base/context/WiringEvent.h"
#include "support/TestLoop.h"

#include <gmock/gmock.h>

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Diary {
    std::vector<std::string> lines;
};

struct Answer : Signal<bool> {};

struct LoadEvent : Event {
    explicit LoadEvent(std::string what) : Event("load"), name(std::move(what)) {}
    std::string name;
};

class WaitCommand final : public AsyncCommand {
public:
    explicit WaitCommand(Answer& answer) : _answer(answer) {}

private:
    void execute() override {
        // The command stays open until the signal comes, and the signal's value becomes its
        // outcome.
        listen(_answer, [this](bool success) { dispatchComplete(success); });
    }

    Answer& _answer;
};

class WriteCommand final : public Command {
public:
    WriteCommand(const LoadEvent& event, Diary& diary) : _event(event), _diary(diary) {}

private:
    void execute() override {
        // An empty name gives the tests a command that fails by throwing.
        if (_event.name.empty()) {
            throw std::runtime_error("no name");
        }
        _diary.lines.push_back(_event.name);
    }

    const LoadEvent& _event;
    Diary& _diary;
};

class LoadCommand final : public SequenceCommand {
public:
    explicit LoadCommand(Diary& diary) : _diary(diary) {
        add<WaitCommand>();
        add<WriteCommand>();
    }

private:
    void dispatchComplete(bool success) override {
        _diary.lines.push_back(success ? "done" : "failed");
        SequenceCommand::dispatchComplete(success);
    }

    Diary& _diary;
};

struct View : EventDispatcher {};

class ViewMediator final : public Mediator<View> {
public:
    explicit ViewMediator(Diary& diary) : _diary(diary) {}

private:
    void initialize() override {
        listen(view(), "tap", [this] { dispatch(LoadEvent("tapped")); });
    }
    void destroy() override { _diary.lines.push_back("destroyed"); }

    Diary& _diary;
};

struct Wiring : testing::Test, TestLoop {
    Wiring() {
        context.injector().mapSingleton<Diary>();
        context.injector().mapSingleton<Answer>();
    }

    std::vector<std::string>& diary() { return context.injector().get<Diary>().lines; }
    void answer(bool success) { context.injector().get<Answer>().dispatch(success); }

    Context context;
};

TEST_F(Wiring, ASequenceKeepsItsEventAcrossAWaitAndStopsAtAFailure) {
    context.mapCommand<LoadEvent, LoadCommand>("load");
    context.bus().dispatchEvent(LoadEvent("a name that outlives its event"));
    frame();
    EXPECT_THAT(diary(), IsEmpty());
    answer(true);
    // Nothing waits any more, so this second answer must add no line.
    answer(true);
    context.bus().dispatchEvent(LoadEvent("second"));
    // The failure ends the sequence before WriteCommand, so "second" never reaches the diary.
    answer(false);
    context.bus().dispatchEvent(LoadEvent(""));
    // The error leaves through the call that let the sequence go on, yet the sequence still
    // reports its end: that is the last "failed".
    EXPECT_THROW(answer(true), std::runtime_error);
    EXPECT_THAT(diary(), ElementsAre("a name that outlives its event", "done", "failed", "failed"));
}

TEST_F(Wiring, TheClassOfAnEventDecidesWhichCommandRuns) {
    context.mapCommand<LoadEvent, WriteCommand>("load");
    // The type string is the same but the class is not, so the command, which needs a LoadEvent,
    // must not run.
    context.bus().dispatchEvent(WiringEvent("load"));
    context.bus().dispatchEvent(LoadEvent("mission"));
    EXPECT_THAT(diary(), ElementsAre("mission"));
}

TEST_F(Wiring, AChildContextRelaysItsMediatorsEventsAndEndsThem) {
    context.mapCommand<LoadEvent, WriteCommand>("load");
    auto child = makeOwned<Context>(&context);
    child->mapMediator<View, ViewMediator>();
    child->relayToParent("load");
    View first, second;
    child->viewAdded(first);
    child->viewAdded(second);

    first.dispatchEventWith("tap");
    child->viewRemoved(first);
    first.dispatchEventWith("tap");
    // Ends the mediator of the second view, which was never removed. A tap after its mediator's
    // end must do nothing.
    child.reset();
    second.dispatchEventWith("tap");
    frame();
    EXPECT_THAT(diary(), ElementsAre("tapped", "destroyed", "destroyed"));
}

TEST_F(Wiring, AskingForAnUnmappedTypeThrows) {
    // Diary is mapped but LoadEvent is not, so the first argument of WriteCommand cannot be
    // supplied.
    EXPECT_THROW(context.injector().create<WriteCommand>(), std::logic_error);
}

} // namespace
} // namespace qm

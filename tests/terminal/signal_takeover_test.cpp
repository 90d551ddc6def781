// Signals taken over and given back: one action for the list, ignored signals left ignored,
// the actions from before put back newest first.
#include <gtest/gtest.h>

#include <csignal>

#include "screen/signals/signal_takeover.h"

namespace {

using screen::SignalTakeover;

volatile std::sig_atomic_t caughtBy = 0;
void catchIt(int signal) { caughtBy = signal; }
// The minus sign tells the two handlers apart: for the same signal caughtBy is positive after
// catchIt and negative after this one.
void catchItToo(int signal) { caughtBy = -signal; }

struct sigaction actionOf(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    return action;
}

// A null new action makes sigaction report the current one without changing it.
void (*handlerOf(int signal))(int) {
    struct sigaction now {};
    sigaction(signal, nullptr, &now);
    return now.sa_handler;
}

// Sets the signals' actions for a test and puts the old ones back after it.
class SignalTakeoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Slot 0 holds SIGUSR1 and slot 1 SIGUSR2; TearDown relies on the same order.
        for (int signal : {SIGUSR1, SIGUSR2}) sigaction(signal, nullptr, &saved_[signal == SIGUSR1 ? 0 : 1]);
        caughtBy = 0;
    }
    void TearDown() override {
        sigaction(SIGUSR1, &saved_[0], nullptr);
        sigaction(SIGUSR2, &saved_[1], nullptr);
    }

private:
    struct sigaction saved_[2] {};
};

TEST_F(SignalTakeoverTest, TakesEachSignalAndGivesBackWhatItHad) {
    struct sigaction mine = actionOf(catchItToo);
    sigaction(SIGUSR1, &mine, nullptr);
    struct sigaction byDefault = actionOf(SIG_DFL);
    sigaction(SIGUSR2, &byDefault, nullptr);
    const int signals[] = {SIGUSR1, SIGUSR2};
    {
        SignalTakeover taken(signals, actionOf(catchIt));
        // This has to end the test on failure, because the pointer is followed below.
        ASSERT_NE(taken.before(SIGUSR1), nullptr);
        EXPECT_NE(taken.before(SIGUSR2), nullptr);
        EXPECT_EQ(taken.before(SIGUSR1)->sa_handler, catchItToo);
        // raise returns only after the handler has run, so caughtBy can be checked at once.
        raise(SIGUSR2);
        EXPECT_EQ(caughtBy, SIGUSR2);
    }
    EXPECT_EQ(handlerOf(SIGUSR1), catchItToo);
    EXPECT_EQ(handlerOf(SIGUSR2), SIG_DFL);
}

TEST_F(SignalTakeoverTest, ASignalIgnoredAtStartStaysIgnored) {
    struct sigaction ignored = actionOf(SIG_IGN);
    sigaction(SIGUSR1, &ignored, nullptr);
    const int signals[] = {SIGUSR1, SIGUSR2};
    {
        SignalTakeover taken(signals, actionOf(catchIt));
        // Null means that the signal was not taken over, so raising it reaches neither handler and
        // caughtBy stays 0.
        EXPECT_EQ(taken.before(SIGUSR1), nullptr);
        raise(SIGUSR1);
        EXPECT_EQ(caughtBy, 0);
        EXPECT_EQ(handlerOf(SIGUSR1), SIG_IGN);
    }
    EXPECT_EQ(handlerOf(SIGUSR1), SIG_IGN);
}

// By the second listing the action in force is already catchIt. Putting back the newest first sets
// catchIt and then catchItToo; the other order would leave catchIt behind. The nested pair follows
// the same rule, as inner is destroyed before outer.
TEST_F(SignalTakeoverTest, ASignalListedTwiceGetsItsFirstActionBackAsTheNewestGoesFirst) {
    struct sigaction mine = actionOf(catchItToo);
    sigaction(SIGUSR1, &mine, nullptr);
    const int signals[] = {SIGUSR1, SIGUSR1};
    { SignalTakeover taken(signals, actionOf(catchIt)); }
    EXPECT_EQ(handlerOf(SIGUSR1), catchItToo);
    {
        SignalTakeover outer(signals, actionOf(catchIt));
        SignalTakeover inner(signals, actionOf(SIG_DFL));
    }
    EXPECT_EQ(handlerOf(SIGUSR1), catchItToo);
}

}  // namespace

#pragma once
// MarkerRun: the lucky wheel's marker run over twelve slots. The marker steps
// from slot to slot, five full laps and then on to the prize's slot, each
// step a little longer than the last: by 0.0005 s x (lap + 1) in the first
// five laps and by 0.02 s in the last. The first step leads to slot 0, where
// the marker stands, so a run toward prize number p takes 60 + p steps.
namespace lotteryActivity {

class MarkerRun {
public:
    static constexpr int SLOTS = 12, LAPS = 5;
    static constexpr double FIRST_STEP = 0.005, LAP_GROWTH = 0.0005, LAST_LAP_GROWTH = 0.02;

    // Whether a run can stop on prize number `prize` of `prizes`: 1 to the
    // slot count and no more than the prizes shown.
    static bool reachable(int prize, int prizes) { return prize >= 1 && prize <= SLOTS && prize <= prizes; }

    // Begins the first step toward `prize` (a reachable prize number).
    void start(int prize);
    // The current step has ended: true when it ended the run on the prize's
    // slot; otherwise the next step begins.
    bool stepEnded();
    // Back to slot 0, lap 0 and the first step time.
    void reset();

    bool running() const { return running_; }
    int slot() const { return slot_; }  // the slot the current step heads for
    int lap() const { return lap_; }
    double stepTime() const { return stepTime_; }
    int steps() const { return steps_; }  // the steps of this run so far

private:
    void beginStep();
    int prize_ = 0, slot_ = 0, lap_ = 0, steps_ = 0;
    double stepTime_ = FIRST_STEP;
    bool running_ = false;
};

}  // namespace lotteryActivity

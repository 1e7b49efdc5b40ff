#pragma once

#include "engine/scene/gestures/GestureRecognizer.h"

namespace engine {

// One or more taps in a row. Each tap must lift within MaximumTapDurationSeconds and move less
// than ThresholdUnits; the next one must go down within SequentialTapThresholdSeconds of the last
// lift and within SequentialTapThresholdUnits of the first. Recognised (Ended) on the lift of the
// last tap. With SendBeginState it also reports Began when the first touch goes down; that report
// is not a recognition, so other gestures can still win and fail it.
class TapGestureRecognizer : public GestureRecognizer {
public:
    TapGestureRecognizer();

    int NumberOfTapsRequired() const { return tapsRequired_; }
    void SetNumberOfTapsRequired(int taps);
    bool SendBeginState() const { return sendBeginState_; }
    void SetSendBeginState(bool value) { sendBeginState_ = value; }
    float ThresholdUnits() const { return thresholdUnits_; }
    void SetThresholdUnits(float units) { thresholdUnits_ = units; }
    double MaximumTapDurationSeconds() const { return maxDuration_; }
    void SetMaximumTapDurationSeconds(double seconds) { maxDuration_ = seconds; }
    double SequentialTapThresholdSeconds() const { return sequenceSeconds_; }
    void SetSequentialTapThresholdSeconds(double seconds) { sequenceSeconds_ = seconds; }
    float SequentialTapThresholdUnits() const { return sequenceUnits_; }
    void SetSequentialTapThresholdUnits(float units) { sequenceUnits_ = units; }

    // Taps counted in the current sequence.
    int TapCount() const { return taps_; }
    // Where the first tap of the sequence went down.
    Vector2 TapPosition() const { return firstTap_; }

protected:
    void OnFrame() override;
    bool IsDiscrete() const override { return true; }
    bool InSequence() const override { return taps_ > 0; }
    void OnReset() override;

private:
    int tapsRequired_ = 1;
    bool sendBeginState_ = false;
    float thresholdUnits_ = 0.15f;
    double maxDuration_ = 0.5;
    double sequenceSeconds_ = 0.35;
    float sequenceUnits_ = 0.5f;
    int taps_ = 0;
    Vector2 firstTap_;
    double lastLift_ = 0;
};

} // namespace engine

#pragma once

// Follows the soft keyboard: announces when it opens and closes, and tells how much of the
// screen it covers.
class AndroidKeyboardUtils {
public:
    // From now on, checks the keyboard at the end of every frame of the current scheduler and
    // raises VirtualKeyboardVisibilityChangedEvent when its visibility changed. Once per app.
    static void StartKeyboardVisibilityTraceJob();
    // Ends the trace and forgets the last visibility (app shutdown, tests).
    static void StopKeyboardVisibilityTraceJob();

    // The platform reports the keyboard on screen or the text-input layer's keyboard is active
    // (false without a device).
    static bool IsKeyboardVisible();

    // Pixels of the screen the keyboard covers: the safe area's height minus the visible frame's
    // height; 0 (with an error line) when the device cannot be asked. Any thread.
    static int GetBlockScreenRectHeight();
    // The covered height above the tool bar, which the editor panels rise above.
    static float GetHeightAdjusted(float toolBarViewHeight);
};

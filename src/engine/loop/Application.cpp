/*
 * Forwards host events to the commands and the time scale to the scheduler, and drives the loop's
 * stop and frame rate when there is a loop.
 */
#include "engine/loop/Application.h"

#include "engine/loop/MainLoop.h"
#include "engine/loop/Scheduler.h"

#include <utility>

namespace engine {
namespace {

// Not owned: whoever sets it must replace it before that application is destroyed.
Application* current = nullptr;

} // namespace

// The starting frame rate comes from the loop, or is 60 without one.
Application::Application(Scheduler& scheduler, MainLoop* loop, std::string version)
    : scheduler_(scheduler), loop_(loop), version_(std::move(version)), frameRate_(loop ? loop->TargetFrameRate() : 60)
{
}

void Application::NotifyFocus(bool hasFocus) { focusChanged_.Execute(hasFocus); }

void Application::NotifyPause(bool paused) { pauseChanged_.Execute(paused); }

void Application::Quit()
{
    if (quitting_) {
        return;
    }
    // Set before the announcement, so a listener that calls Quit again returns at once and
    // IsQuitting is already true for it.
    quitting_ = true;
    quittingCommand_.Execute();
    if (loop_ != nullptr) {
        loop_->Stop();
    }
}

void Application::SetTimeScale(double scale) { scheduler_.SetTimeScale(scale); }

double Application::TimeScale() const { return scheduler_.TimeScale(); }

void Application::SetTargetFrameRate(int framesPerSecond)
{
    frameRate_ = framesPerSecond;
    if (loop_ != nullptr) {
        loop_->SetTargetFrameRate(framesPerSecond);
    }
}

Application* Application::Current() { return current; }

void Application::SetCurrent(Application* application) { current = application; }

} // namespace engine

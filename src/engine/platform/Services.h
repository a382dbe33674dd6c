#pragma once

#include <functional>
#include <string>
#include <vector>

// Local stand-ins for a phone's services. Nothing leaves the machine. Callbacks come in a later frame.

/// A card that is shown for a few seconds over everything, and is either watched to its end or closed early.
namespace VideoAds {

void StartRuntime();
bool IsRuntimeStarted();
/// Started, and no video is running.
bool IsReady();
/// Exactly one of the two is called, unless no video was ready. Capture scene things as Ref.
void Show(std::function<void()> inOnCompleted, std::function<void()> inOnSkipped);

}  // namespace VideoAds

/// Lines in the log.
namespace Analytics {

void CheckDependencies(std::function<void(bool inAvailable)> inOnResult);
void SetCollectionEnabled(bool inEnabled);
void SetUserProperty(const std::string& inName, const std::string& inValue);
void SetUserId(const std::string& inId);
void SetSessionLimits(int inMinimumSeconds, int inTimeoutSeconds);
void LogLogin();
void LogEvent(const std::string& inName, const std::string& inParameter, int inValue);

}  // namespace Analytics

/// Lines in the log.
namespace Social {

using Parameters = std::vector<std::pair<std::string, std::string>>;

void Init(std::function<void()> inOnReady);
bool IsInitialized();
void ActivateApp();
void LogAppEvent(const std::string& inName, const Parameters& inParameters = {});

}  // namespace Social

namespace Sharing {

/// Draws the scene as it is now into NAME.png in the data folder. Returns the file's path, or nothing on failure.
std::string ShareScreenshot(const std::string& inName, const std::string& inText);

}  // namespace Sharing

namespace LogViewer {

/// Lays the latest log lines over the screen, until it is tapped.
void Show();

}  // namespace LogViewer

/// Delivers the callbacks that are due; once a frame.
void StepServices();
/// Forgets those that are not.
void ResetServices();

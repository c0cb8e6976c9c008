#pragma once

#include <functional>
#include <string>

namespace tv {

// A local analytics service: events go to the trace.
class Analytics {
 public:
  enum class DependencyStatus { Available, Unavailable };
  // Checks (and would fix) what the service needs; answers on the main thread.
  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done);
  void LogEvent(const std::string& name);
  static constexpr const char* EventAppOpen = "app_open";
};

}  // namespace tv

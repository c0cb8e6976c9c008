#include "platform/Analytics.h"

#include "platform/Engine.h"

namespace tv {

void Analytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  // nothing to fetch locally: the answer comes after the current handler, as an SDK's would
  Engine::get().delay(0, [done = std::move(done)] { done(DependencyStatus::Available); });
}

void Analytics::LogEvent(const std::string& name) { Engine::get().trace("analytics", name); }

}  // namespace tv

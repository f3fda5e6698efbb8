#include "ui/desktop.h"

#include "base/failure.h"

namespace vobrant {

bool Desktop::attempt(const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const Failure& failure) {
    stop(failure.message());
  } catch (const std::exception& error) {
    stop(QString("Operazione non riuscita (%1)").arg(error.what()));
  }
  return false;
}

}  // namespace vobrant

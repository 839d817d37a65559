/*
 * Keeps one process-wide factory in a function-local static, which mainWindow calls only when one
 * is set.
 */
#include "app/appwindows.h"

namespace appwindows {

namespace {
Factory& factory()
{
    static Factory f;
    return f;
}
} // namespace

void setMainWindowFactory(Factory f)
{
    factory() = std::move(f);
}

QWidget* mainWindow()
{
    return factory() ? factory()() : nullptr;
}

} // namespace appwindows

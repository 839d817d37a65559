#include "app/app.h"

void App::TNextract(const QString& /*folder*/) {}

#pragma once
// Qt's own dialogs and buttons (folder chooser, message boxes, print and
// colour dialogs) speak the application's language: Japanese.

#include <QString>

class QCoreApplication;

namespace QtTranslations {

// Where the system keeps Qt's translations.
QString systemFolder();

// Installs Qt's Japanese translations from folder on app; the translator is
// owned by app. False, and nothing installed, when the folder has none: the
// dialogs then stay in English, which is no reason to stop.
bool install(QCoreApplication& app, const QString& folder = systemFolder());

} // namespace QtTranslations

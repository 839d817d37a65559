#pragma once
// The documents shipped with the application: the help book, the read-me
// and the home page that points at the help's front page. They live in the
// folder "Resources" next to the executable.

#include <QString>
#include <QUrl>

namespace BundleFiles {

// The application's own site: there is no site of a maker, so the home page
// is the front page of the shipped help, relative to the resources folder.
inline constexpr const char* kHomePage = "help/index.html";

// "Resources" beside the executable, or the folder a test set.
QString resourcesFolder();
void setResourcesFolder(const QString& folder);   // empty: back to the default

QString helpBookPath();
QString readmePath();
QUrl homePageUrl();

} // namespace BundleFiles

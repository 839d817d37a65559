/*
 * Installs Qt's Japanese translations for Qt's own dialogs, taken from the system translations
 * folder by default.
 */
#include "app/qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace QtTranslations {

QString systemFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool install(QCoreApplication& app, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    // QTranslator tries locale-derived names such as qtbase_ja_JP, then qtbase_ja, inside folder.
    if (!translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                          QStringLiteral("_"), folder))
        return false;
    // Ownership passes to app only after a successful load; on failure the unique_ptr deletes the
    // translator.
    translator->setParent(&app);
    return QCoreApplication::installTranslator(translator.release());
}

} // namespace QtTranslations

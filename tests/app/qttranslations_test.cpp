// Qt's standard buttons and dialogs speak Japanese once the translations are in.
#include "app/qttranslations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// The text of a standard Cancel button follows whatever Qt translators are installed.
QString cancelText()
{
    const QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text();
}

void removeTranslators()
{
    // This finds the translators that are direct children of the application, which lets later
    // tests see untranslated Qt.
    const QList<QTranslator*> mine = qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly);
    for (QTranslator* t : mine) {
        QCoreApplication::removeTranslator(t);
        t->deleteLater();
    }
}

} // namespace

TEST(QtTranslations, StandardButtonsSpeakJapanese)
{
    ASSERT_TRUE(QtTranslations::install(*qApp));
    EXPECT_EQ(cancelText(), QStringLiteral("キャンセル"));
    removeTranslators();
}

TEST(QtTranslations, MissingTranslationsLeaveQtAsItIs)
{
    const QTemporaryDir empty;
    // This expects English only because the test before it removed its translators.
    EXPECT_FALSE(QtTranslations::install(*qApp, empty.path()));
    EXPECT_EQ(cancelText(), QStringLiteral("Cancel"));
}

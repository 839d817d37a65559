/*
 * Adapts the PrintAlerts interface to the application's caution alerts; the window given at
 * construction is stored and becomes the alerts' parent.
 */
#pragma once
// Printing's alerts as the application's caution alerts.

#include "print/printplatform.h"

class QWidget;

class QtPrintAlerts : public PrintAlerts {
public:
    explicit QtPrintAlerts(QWidget* window) : window_(window) {}

    void caution(bool onWindow, const QString& message, const QString& explanation) override;
    bool ask(const QString& action, const QString& cancel, const QString& message,
             const QString& explanation) override;

private:
    QWidget* window_;
};

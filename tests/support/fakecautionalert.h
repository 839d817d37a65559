#pragma once
// A caution-alert presenter for tests: records every alert and beep and
// answers from a queue (Action when the queue is empty). Installed for the
// lifetime of the object.

#include "app/cautionalert.h"

#include <QList>

class FakeCautionAlert : public CautionAlertPresenter {
public:
    FakeCautionAlert() { Globals::setCautionAlertPresenter(this); }
    ~FakeCautionAlert() override { Globals::setCautionAlertPresenter(nullptr); }
    FakeCautionAlert(const FakeCautionAlert&) = delete;
    FakeCautionAlert& operator=(const FakeCautionAlert&) = delete;

    void beep() override { ++beeps; }
    AlertAnswer present(const CautionAlert& alert) override
    {
        shown.append(alert);
        return answers.isEmpty() ? AlertAnswer::Action : answers.takeFirst();
    }

    QList<AlertAnswer> answers;
    QList<CautionAlert> shown;
    int beeps = 0;
};

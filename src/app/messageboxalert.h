#pragma once
// The caution alert as a Qt message box with a warning icon.

#include "app/cautionalert.h"

class MessageBoxAlert : public CautionAlertPresenter {
public:
    void beep() override;
    AlertAnswer present(const CautionAlert& alert) override;
};

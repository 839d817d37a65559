#pragma once
// The small untitled panel with the product name, version and credits. A
// mouse press anywhere on it dismisses it.

#include <QDialog>

class QLabel;

class AboutPanel : public QDialog {
    Q_OBJECT
public:
    explicit AboutPanel(QWidget* parent = nullptr);

    QLabel* StaticText1() const { return name_; }
    QLabel* StaticText2() const { return credits_; }
    QLabel* StaticText3() const { return version_; }
    QLabel* Label1() const { return subtitle_; }

    // Four paragraphs, each line ended by a line feed, a blank line between.
    static QString creditsText();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QLabel* name_ = nullptr;
    QLabel* credits_ = nullptr;
    QLabel* version_ = nullptr;
    QLabel* subtitle_ = nullptr;
};

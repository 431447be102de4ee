#pragma once

#include "secondarywindow.h"

class QPlainTextEdit;
class QPushButton;

// The help window: the help text and "Ok".
class TForm4 : public SecondaryWindow
{
    Q_OBJECT

public:
    explicit TForm4(QWidget* parent = nullptr);

    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Button1 = nullptr;
};

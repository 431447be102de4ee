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

    void Button1Click(); // "Ok": hides the window

    // The controls by their role, for tests and tools that drive the window.
    QPlainTextEdit* helpTextView() const { return Memo1; }
    QPushButton* okButton() const { return Button1; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPlainTextEdit* Memo1 = nullptr; // the help text, read-only
    QPushButton* Button1 = nullptr;  // "Ok"
};

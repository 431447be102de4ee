#pragma once

#include <QLineEdit>

#include <functional>

namespace toolkit {

// A single-line entry field whose key-press handler sees every typed character before the
// field does: it may replace the character, or drop it by setting it to the null
// character. Enter arrives as character 13. Down, which a single-line field has no use
// for, is passed on as a signal.
class KeyPressEdit : public QLineEdit
{
    Q_OBJECT

public:
    using KeyPressHandler = std::function<void(QChar& key)>;

    explicit KeyPressEdit(QWidget* parent = nullptr);

    void setKeyPressHandler(KeyPressHandler handler) { onKeyPress_ = std::move(handler); }

Q_SIGNALS:
    // Down pressed, without Alt or Ctrl.
    void downPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    KeyPressHandler onKeyPress_;
};

} // namespace toolkit

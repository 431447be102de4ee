#pragma once

#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace toolkit {
class Announcer;
}

// "Woord toevoegen": a Dutch word and its Brammels form, to add to the word list, with the
// meaning of the Dutch word the form is for, if the user gives one. The window that opens
// it says what adding means: given the three texts, it adds the pair, or returns why it
// cannot, which the dialog shows (and says) while it stays open.
class AddWordDialog : public QDialog
{
    Q_OBJECT

public:
    using Add = std::function<std::optional<QString>(const QString& dutch, const QString& brammels,
                                                     const QString& meaning)>;

    AddWordDialog(const QString& dutch, const QString& brammels, Add add, QWidget* parent);

    // "Toevoegen": the pair added (the dialog closes), or the reason shown.
    void addClicked();

    QLineEdit* dutchField() const { return dutch_; }
    QLineEdit* brammelsField() const { return brammels_; }
    QLineEdit* meaningField() const { return meaning_; }
    QLabel* reasonLine() const { return reason_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    Add onAdd_;
    QLineEdit* dutch_ = nullptr;
    QLineEdit* brammels_ = nullptr;
    QLineEdit* meaning_ = nullptr;
    QLabel* reason_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* cancel_ = nullptr;
    toolkit::Announcer* announcer_ = nullptr;
};

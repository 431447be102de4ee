// Whatever is typed or pasted into the word fields, the searches end and find what the
// rules give: a text the code page cannot carry matches nothing.

#include "app_fixture.h"

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

using HostileInput = AppFixture;

TEST_F(HostileInput, PastedTextOfAnyKindEndsInAListAndACount)
{
    start();
    struct Case
    {
        const char* name;
        QString text;
    };
    const Case cases[] = {
        {"100,000 characters", QString(100'000, u'k')},
        {"emoji and CJK", u"oa😀中文"_s},
        {"a NUL character", u"o"_s + QChar(0) + u"a"_s},
        {"right-to-left text", u"\u05E9\u05DC\u05D5\u05DD oa"_s},
        {"10,000 letters of the code page", QString(10'000, u'x') + u"kraai"_s},
        {"control characters", u"kr\u0001a\u0007ai\u001F"_s},
    };
    auto* counter = form().counter();
    for (const Case& c : cases) {
        for (QLineEdit* edit : {form().wordField(), form().endingField()}) {
            for (int language = 0; language < 2; ++language) {
                for (int kind = 0; kind < 2; ++kind) {
                    SCOPED_TRACE(std::string(c.name) + " in " +
                                 edit->accessibleName().toStdString());
                    form().sourceLanguageSelector()->setCurrentIndex(language);
                    form().rhymeKindSelector()->setCurrentIndex(kind);
                    edit->clear();
                    edit->setFocus();
                    QGuiApplication::clipboard()->setText(c.text);
                    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
                    EXPECT_EQ(edit->text(), c.text);
                    QTest::keyClick(edit, Qt::Key_Return);
                    EXPECT_EQ(counter->text(), u"[0]"_s);
                    // At most ten near words under their caption.
                    EXPECT_LE(form().searchList()->model()->rowCount(), 11);
                }
            }
        }
    }
}

} // namespace

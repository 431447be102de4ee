#include "tform2.h"

using namespace Qt::StringLiterals;

TForm2::TForm2(QWidget* parent) : SecondaryWindow(u":: Info"_s, QSize(297, 393), parent)
{
    setObjectName(u"Form2"_s);
}

#include "tform4.h"

using namespace Qt::StringLiterals;

TForm4::TForm4(QWidget* parent) : SecondaryWindow(u":: Toelichting"_s, QSize(482, 545), parent)
{
    setObjectName(u"Form4"_s);
}

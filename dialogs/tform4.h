#pragma once

#include "secondarywindow.h"

// The help window.
class TForm4 : public SecondaryWindow
{
    Q_OBJECT

public:
    explicit TForm4(QWidget* parent = nullptr);
};

#pragma once

#include "app_fixture.h"
#include "support/eventually.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

// The program started on the fixture's word list, its main window shown and active.
class MainWindow : public AppFixture
{
protected:
    MainWindow() { start(); }

    // Picks item `row` of a selector the way a user does: opens its list and clicks.
    static void pickWithMouse(QComboBox* selector, int row)
    {
        selector->showPopup();
        QAbstractItemView* view = selector->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
        const QRect item = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
        ASSERT_EVENTUALLY(!view->isVisible());
    }
};

// Steps of the window that the toolbar, the thumbnail grid, the folder tree
// and the print object provide. Until their code joins the window these do
// nothing, and the commands that lead here stay disabled: there is no grid
// to select in and no print list to fill. Each definition moves to the file
// of the code that provides it.
#include "mainwindow/window1.h"

void Window1::PrintSetup() {}
void Window1::PrintImage() {}

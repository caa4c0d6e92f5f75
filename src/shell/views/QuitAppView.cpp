/*
 * Registers a button operation that asks the application to quit; the rest of the behaviour comes
 * from View.
 */
#include "shell/views/QuitAppView.h"

#include "host/Application.h"
#include "host/core/TypeBuilder.h"

void QuitAppView::Describe(TypeBuilder<QuitAppView>& type) {
    type.Base<View>().Operation("OnQuitButtonPressed", &QuitAppView::OnQuitButtonPressed);
}

void QuitAppView::OnQuitButtonPressed() {
    Application::Get().Quit();
}

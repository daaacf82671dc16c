import QtQuick 2.15
import QtQuick.Dialogs 1.0

// The desktop's file dialog for session files; it starts in the session's folder, or in the
// documents folder while the session is untitled.
FileDialog {
    readonly property url startFolder: sessionManager.untitledSession ? shortcuts.documents : sessionManager.sessionFolder

    nameFilters: [qsTr("Session files (*.session)") + phrase.isTranslatable]
    // The system's dialog takes its folder only once it is shown.
    onVisibleChanged: {
        if (visible)
            folder = startFolder
    }
}

import QtQuick 2.15
import Tervane.Components 2.0

// The progress of a running file copy; it closes itself when the copy ends.
ConfirmDialog {
    id: root

    okText: qsTr("Hide") + phrase.isTranslatable
    okEnabled: systemControl.fileCopyProgress > 1
    cancelText: qsTr("Cancel") + phrase.isTranslatable
    onCancelClicked: systemControl.cancelFileCopy()

    Connections {
        target: systemControl
        function onDiagnosticsCopyingChanged() {
            if (!systemControl.fileCopying)
                viewStack.closeView(root)
        }
    }
}

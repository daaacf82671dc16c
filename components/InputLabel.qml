import QtQuick 2.15

// A one-line text field. Return and Enter accept only while the validator accepts the text.
TextInput {
    id: input

    property bool closeVKBOnReturn: true

    autoScroll: true
    clip: true

    // A blank text is refused by every asker: Return on it keeps the focus for the next try.
    function _dropFocusUnlessBlank() {
        if (!input.activeFocus || input.text.trim() !== "")
            input.focus = false
    }

    onAccepted: input._dropFocusUnlessBlank()
    onEditingFinished: input._dropFocusUnlessBlank()
    onVisibleChanged: {
        if (!visible && Qt.inputMethod.visible && input.activeFocus) {
            input.focus = false
            Qt.inputMethod.hide()
        }
    }

    // The field itself then emits accepted, and only for acceptable input.
    Keys.onReturnPressed: input.hideKeyboardOnReturn(event)
    Keys.onEnterPressed: input.hideKeyboardOnReturn(event)

    function hideKeyboardOnReturn(event) {
        if (closeVKBOnReturn)
            Qt.inputMethod.hide()
        event.accepted = false
    }
}

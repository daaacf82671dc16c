import QtQuick 2.15

// A one-line text field. Return and Enter accept only while the validator accepts the text.
TextInput {
    id: input

    property bool closeVKBOnReturn: true
    // Empty or nothing but blanks.
    readonly property bool blank: text.trim() === ""

    autoScroll: true
    clip: true

    // Return on a blank text keeps the focus for the next try.
    function _dropFocusUnlessBlank() {
        if (!input.activeFocus || !input.blank)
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

import QtQuick 2.15

// The base of the pickers' delegates: the state and signals that pickers set and handle.
Loader {
    property bool picked
    property bool selected
    property bool highlightActive
    property bool excluded
    property bool preSelected
    property bool containsMouse
    property var delegateComponent

    signal clicked
    signal pressed
    signal canceled
    signal wheel(var wheel)
}

import QtQuick 2.15
import QtQuick.Controls 1.4 as Controls

// An action of a view's top bar.
Controls.Action {
    property color highlightColor: "transparent"
    property bool highlightEnabled: false
    property bool expanded: false
    property list<Controls.Action> subActions
}

import QtQuick 2.15

// An icon that takes its full size while checked and no space otherwise.
Image {
    id: root

    property bool checked: false
    property url checkedSource
    property url uncheckedSource
    property int maxSize: 0

    width: checked ? maxSize : 0
    height: width
    sourceSize.width: maxSize
    source: checked ? checkedSource : uncheckedSource
    asynchronous: true
    fillMode: Image.PreserveAspectFit
}

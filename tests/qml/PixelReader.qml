import QtQuick 2.15

// Reads back what the renderer drew for an item: grabbed, copied into an image, drawn on this canvas,
// which must be at least as large as the item.
Canvas {
    // The colour of each pixel the renderer drew for item, as a function of x and y; testCase waits
    // for the grab.
    function pixels(item, testCase) {
        let grabbed = false
        item.grabToImage(function(result) {
            grabImage.source = result.url
            grabbed = true
        })
        testCase.tryVerify(function() { return grabbed }, 2000, "the item is grabbed")
        const context = getContext("2d")
        context.clearRect(0, 0, width, height)
        context.drawImage(grabImage, 0, 0)
        const w = Math.ceil(item.width)
        const data = context.getImageData(0, 0, w, Math.ceil(item.height)).data
        return function(x, y) {
            const i = (Math.floor(y) * w + Math.floor(x)) * 4
            return Qt.rgba(data[i] / 255, data[i + 1] / 255, data[i + 2] / 255, data[i + 3] / 255)
        }
    }

    visible: false
    renderTarget: Canvas.Image

    Image {
        id: grabImage
        asynchronous: false
        cache: false
        visible: false
    }
}

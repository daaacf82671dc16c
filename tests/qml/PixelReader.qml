import QtQuick 2.15

// Reads back what the renderer drew for an item: grabbed, copied into an image, drawn on a canvas.
// As large as the largest item it reads.
Canvas {
    id: reader

    // The pixels of the item as drawn now: pixel(x, y) in item coordinates, and sameAs(other).
    function pixels(item, testCase) {
        let grabbed = false
        item.grabToImage(function(result) {
            grabbedImage.source = result.url
            grabbed = true
        })
        testCase.tryVerify(function() { return grabbed }, 2000, "the item is grabbed")
        const context = getContext("2d")
        context.clearRect(0, 0, width, height)
        context.drawImage(grabbedImage, 0, 0)
        const columns = Math.ceil(item.width)
        const rows = Math.ceil(item.height)
        const data = context.getImageData(0, 0, columns, rows).data
        return {
            data: data,
            pixel: function(x, y) {
                const i = (Math.round(y) * columns + Math.round(x)) * 4
                return Qt.rgba(data[i] / 255, data[i + 1] / 255, data[i + 2] / 255, data[i + 3] / 255)
            },
            sameAs: function(other) {
                if (other.data.length !== data.length)
                    return false
                for (let i = 0; i < data.length; ++i) {
                    if (data[i] !== other.data[i])
                        return false
                }
                return true
            }
        }
    }

    visible: false
    renderTarget: Canvas.Image

    Image {
        id: grabbedImage
        asynchronous: false
        cache: false
        visible: false
    }
}

// Every header of Qt GUI and Qt Widgets starts by including this one. The
// model is built with this folder first on its include path, so any of them
// stops the build here.
#error "model/ is built on Qt Core alone: no GUI or widget header here"

// A toolkit-free layer using the toolkit.
#include <QString>
#include <string>

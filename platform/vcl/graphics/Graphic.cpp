/*
 * Opens the named file as a stream and leaves the format to the derived class's stream methods.
 */
#include "platform/vcl/graphics/Graphic.h"

void TGraphic::LoadFromFile(const AnsiString& fileName)
{
    TFileStream file(fileName, fmOpenRead);
    LoadFromStream(&file);
}

void TGraphic::SaveToFile(const AnsiString& fileName) const
{
    TFileStream file(fileName, fmCreate);
    SaveToStream(&file);
    file.Close();
}

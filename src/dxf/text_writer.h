// The DXF library's ASCII writer, turned to a string in memory instead of a file, so the drawing
// reaches the disk through the program's own safe file writing. Texts go out in the drawing's
// code page, Windows-1251, as the header declares.
#pragma once

#include <dxflib/dl_writer_ascii.h>

#include <deque>
#include <string>

namespace vertan {

class DxfTextWriter : public DL_WriterA {
  public:
    explicit DxfTextWriter(DL_Codes::version version);

    const std::string& text() const { return text_; }

    // The library writes dimensions without the block that holds their lines; the names given
    // here go, in order, into the dimensions written after.
    void QueueDimensionBlock(const std::string& name) { dimensionBlocks_.push_back(name); }

    void dxfReal(int gc, double value) const override;
    void dxfInt(int gc, int value) const override;
    void dxfHex(int gc, int value) const override;
    void dxfString(int gc, const char* value) const override;
    void dxfString(int gc, const std::string& value) const override;

  private:
    void Group(int gc, const std::string& cp1251) const;

    mutable std::string text_;
    mutable std::deque<std::string> dimensionBlocks_;
};

}  // namespace vertan

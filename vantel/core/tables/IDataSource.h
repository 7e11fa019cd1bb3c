#pragma once

namespace QX::Vantel::Data {

class RowData;

// A record that fills itself from one row of a data table.
class IDataSource
{
public:
    virtual ~IDataSource() = default;

    virtual void InitData(const RowData& data) = 0;
};

} // namespace QX::Vantel::Data

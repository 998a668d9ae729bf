// TransferCommandLine: what the transfer dialog's two choices put on a
// tool's command line.
//
// chandump and chanload take the same options: the port as "-p N" and the
// receiver type's line-rate options, then the working file last. The first
// two receiver types run at the tools' default rate, the third forces
// 115200, the others switch the receiver to 57600 first. A choice outside its
// list (a settings file can store any index) passes no option for it.
#pragma once

#include <QString>
#include <QStringList>

// The receiver types in list order (Windows-1252 bytes; two of them hold a
// double blank, as the receivers' makers spell them).
extern const char* const ReceiverTypes[11];

// The ports in list order; index N stands for the tools' port N + 1.
extern const char* const PortNames[4];

// The arguments of a transfer tool: the port option, the receiver type's rate
// options, then workingFile. receiverIndex and portIndex are list indexes;
// one outside its list contributes nothing.
QStringList TransferArguments(int receiverIndex, int portIndex, const QString& workingFile);

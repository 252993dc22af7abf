#include "platform/process/Companion.h"

#include "platform/files/Files.h"
#include "platform/firebird/Transaction.h"

#include <QFile>

#include <dlfcn.h>

namespace torvi::process {

Companion::Companion(const QString& name)
{
    const QString stem = name.endsWith(u".dll", Qt::CaseInsensitive) ? name.chopped(4) : name;
    const QString path = files::resolve(files::hostFolder() + "lib" + stem + ".so");
    if (files::isPlainName(stem) && TFile::Exists(path))
        library_ = ::dlopen(QFile::encodeName(path), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
}

Companion::~Companion()
{
    if (library_)
        ::dlclose(library_);
    db::beginFreshView();
}

void* Companion::address(const char* name) const
{
    return library_ ? ::dlsym(library_, name) : nullptr;
}

} // namespace torvi::process

#include "platform/page/ui/BarreDocument.h"

#include <QAction>
#include <QIcon>
#include <QStyle>

namespace page
{

QToolBar* BarreDocument(QWidget* fenetre, std::function<void(const QString&)> clic)
{
    auto* barre = new QToolBar(fenetre);
    barre->setObjectName(QStringLiteral("barreOutils"));
    barre->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    barre->setIconSize(QSize(16, 16));
    barre->setMovable(false);
    const struct
    {
        const char* cle;
        QString texte;
        const char* theme;
        QStyle::StandardPixmap icone;
    } boutons[] = {
        {"Imprime", QStringLiteral("Imprimer"), "document-print", QStyle::SP_FileIcon},
        {"Pelorin", QStringLiteral("Site partenaire"), "internet-web-browser", QStyle::SP_DriveNetIcon},
        {"Quitter", QStringLiteral("Fermer"), "window-close", QStyle::SP_DialogCloseButton},
    };
    for (const auto& b : boutons)
    {
        const QString cle = QString::fromUtf8(b.cle);
        const QIcon icone =
            QIcon::fromTheme(QString::fromUtf8(b.theme), fenetre->style()->standardIcon(b.icone));
        QAction* action = barre->addAction(icone, b.texte);
        action->setObjectName(cle);
        action->setToolTip(b.texte);
        QObject::connect(action, &QAction::triggered, fenetre, [clic, cle] { clic(cle); });
    }
    MontreSitePartenaire(barre, QString());
    return barre;
}

void MontreSitePartenaire(QToolBar* barre, const QString& adresse)
{
    if (QAction* site = barre->findChild<QAction*>(QStringLiteral("Pelorin")))
    {
        site->setVisible(!adresse.isEmpty());
        site->setToolTip(adresse);
    }
}

} // namespace page

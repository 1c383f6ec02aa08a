#include "platform/page/ui/Impression.h"

#include "platform/page/ControlePage.h"
#include "platform/page/Peintre.h"
#include "shared/Journal.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace page
{

namespace
{

QPageLayout::Orientation OrientationDe(const Feuille& feuille)
{
    return feuille.largeur > feuille.hauteur ? QPageLayout::Landscape : QPageLayout::Portrait;
}

} // namespace

void Imprime(const Document& document, QPrinter& imprimante)
{
    imprimante.setFullPage(true);
    const auto orienteFeuille = [&imprimante](const Feuille& f)
    { imprimante.setPageOrientation(OrientationDe(f)); };
    if (!PeintDocument(document, imprimante, orienteFeuille))
        qCWarning(journal::plateforme, "Impression : l'imprimante n'a pas pu imprimer le document");
}

bool ImprimeAvecDialogue(const Document& document, QWidget* parent)
{
    QPrinter imprimante(QPrinter::HighResolution);
    if (!document.feuilles.isEmpty())
        imprimante.setPageOrientation(OrientationDe(document.feuilles.first()));
    QPrintDialog dialogue(&imprimante, parent);
    dialogue.setWindowTitle(QStringLiteral("Imprimer"));
    if (dialogue.exec() != QDialog::Accepted)
        return false;
    Imprime(document, imprimante);
    return true;
}

void BrancheImpression(ControlePage& page, QWidget& fenetre,
                       std::function<bool(const Document&, QWidget*)>& imprime)
{
    imprime = ImprimeAvecDialogue;
    QObject::connect(&page, &ControlePage::impressionDemandee, &fenetre,
                     [&page, &fenetre, &imprime]
                     {
                         if (imprime)
                             imprime(page.document(), &fenetre);
                     });
}

} // namespace page

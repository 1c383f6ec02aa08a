#include "inspector/DescriptionsHexagrammes.h"

#include "drawing/Images.h"
#include "shared/Texte.h"

// Hors de tout espace de noms, comme le veut Q_INIT_RESOURCE : sans cet appel, l'éditeur de liens
// écarterait les images de la bibliothèque statique.
static void EnregistreImagesYiKing()
{
    Q_INIT_RESOURCE(ImagesYiKing);
}

namespace inspecteur
{

namespace
{

// Place de chaque trait, du bas (1) vers le haut (6) ; chacune ferme le titre souligné du trait.
const char* const kPlacesTraits[6] = {
    "au commencement :} \\par ",      "à la deuxième place :} \\par ",  "à la troisième place :} \\par ",
    "à la quatrième place :} \\par ", "à la cinquième place :} \\par ", "en haut :} \\par ",
};

void EnregistreUneFois()
{
    static const bool enregistrees = (EnregistreImagesYiKing(), true);
    Q_UNUSED(enregistrees);
}

bool ARemplir(const QVariant& v)
{
    return !v.isNull() && !v.toString().isEmpty();
}

QString Section(const QString& titre, const QVariant& texte)
{
    return QStringLiteral("\\par\\par\\fs32\\qc {\\b\\ul %1 :} \\par  \\ql\\fs24 ").arg(titre) +
           ConvertitTexteRtf(texte);
}

} // namespace

QString ConvertitTexteRtf(const QVariant& valeur)
{
    const QString texte = valeur.isNull() ? QString() : valeur.toString();
    QString resultat;
    resultat.reserve(texte.size() + texte.size() / 8);
    for (const QChar c : texte)
    {
        if (c == QLatin1Char('\n'))
            resultat += QStringLiteral(" \\par ");
        else
            resultat += c;
    }
    return resultat;
}

QString DescriptionHexagramme(plateforme::Recordset& HEXAGRAMMES, int NumeroHexagramme, const QString& Titre)
{
    const QString n = QString::number(NumeroHexagramme);
    QString rtf = QStringLiteral("{{\\fs28\\qc{\\b ") + Titre + QStringLiteral("} \\par\\par\\par");

    HEXAGRAMMES.MoveFirst();
    HEXAGRAMMES.FindFirst(QStringLiteral("num"), NumeroHexagramme);
    rtf += QStringLiteral("\\fs24\\ql {\\b N° : ") + n + QStringLiteral("  ") +
           texte::NettoieTexte(HEXAGRAMMES[QStringLiteral("Nom")]) + QStringLiteral(" \\par ") +
           texte::NettoieTexte(HEXAGRAMMES[QStringLiteral("comment")]) + QStringLiteral(" } \\par ");

    const QVariant ordre = HEXAGRAMMES[QStringLiteral("ordre")];
    if (ARemplir(ordre))
        rtf += QStringLiteral(
                   "\\fs32\\qc {\\b\\ul L'ordre de succession des hexagrammes :} \\par  \\ql\\fs24 ") +
               ConvertitTexteRtf(ordre);
    rtf += Section(QStringLiteral("La connexion des hexagrammes entre eux"),
                   HEXAGRAMMES[QStringLiteral("Connexion")]);
    rtf += Section(QStringLiteral("Le jugement"), HEXAGRAMMES[QStringLiteral("Jugement")]);
    rtf += Section(QStringLiteral("Commentaire sur la décision"),
                   HEXAGRAMMES[QStringLiteral("CommentDecision")]);
    rtf += Section(QStringLiteral("L'image"), HEXAGRAMMES[QStringLiteral("Image")]);
    rtf += QStringLiteral("\\par\\par\\fs32\\qc {\\b\\ul Les Traits :} \\par ");

    for (int i = 1; i <= 6; ++i)
    {
        const QVariant six = HEXAGRAMMES[QStringLiteral("T%1_6").arg(i)];
        const QVariant neuf = HEXAGRAMMES[QStringLiteral("T%1_9").arg(i)];
        QString mot;
        QVariant texteTrait;
        if (ARemplir(six))
        {
            mot = QStringLiteral("Six ");
            texteTrait = six;
        }
        if (ARemplir(neuf))
        {
            mot = QStringLiteral("Neuf ");
            texteTrait = neuf;
        }
        rtf += QStringLiteral("\\fs24\\ql {\\b\\ul ") + mot + QString::fromUtf8(kPlacesTraits[i - 1]) +
               QStringLiteral(" \\ql\\fs24 ") + ConvertitTexteRtf(texteTrait) + QStringLiteral(" \\par ");
    }

    // Les textes sont ceux du programme : le crédit le dit.
    rtf += QStringLiteral(" \\par\\par\\par Livre des Transformations : textes propres au logiciel Kelan}}");
    return rtf;
}

void AfficheHexagramme(page::ControlePage& vsprinter, plateforme::Recordset& HEXAGRAMMES,
                       int NumeroHexagramme, const QString& Titre)
{
    const QString rtf = DescriptionHexagramme(HEXAGRAMMES, NumeroHexagramme, Titre);
    EnregistreUneFois();
    // Poser l'image déplace la position courante ; le texte, lui, suit ce que la page porte déjà.
    const double x = vsprinter.CurrentX;
    const double y = vsprinter.CurrentY;
    dessin::PlaceImageCarree(vsprinter, 90, 8,
                             dessin::ChargeImage(QStringLiteral("H%1").arg(NumeroHexagramme)));
    vsprinter.CurrentX = x;
    vsprinter.CurrentY = y;
    vsprinter.TextRTF(rtf);
}

QString CheminImageYiKing(const QString& cle)
{
    EnregistreUneFois();
    return QStringLiteral(":/images/%1.svg").arg(cle);
}

} // namespace inspecteur

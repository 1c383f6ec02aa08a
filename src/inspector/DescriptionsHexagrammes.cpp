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

// Une section : son titre centré, souligné, puis son texte ; corps en demi-points. Un seul blanc
// suit la fin de paragraphe, qu'il termine : un second ouvrirait le paragraphe sur une espace.
QString Section(const QString& titre, const QVariant& texte, int corps)
{
    return QStringLiteral("\\par\\par\\fs%2\\qc {\\b\\ul %1 :} \\par \\ql\\fs%3 ")
               .arg(titre)
               .arg(corps + 8)
               .arg(corps) +
           ConvertitTexteRtf(texte);
}

// Le titre, le numéro, le nom et le sens de l'hexagramme, que l'image accompagne à droite.
QString EnteteHexagramme(plateforme::Recordset& HEXAGRAMMES, int NumeroHexagramme, const QString& Titre)
{
    const QString n = QString::number(NumeroHexagramme);
    HEXAGRAMMES.MoveFirst();
    HEXAGRAMMES.FindFirst(QStringLiteral("num"), NumeroHexagramme);
    return QStringLiteral("\\fs28\\qc{\\b ") + Titre + QStringLiteral("} \\par\\par\\par") +
           QStringLiteral("\\fs24\\ql {\\b N°\u00A0") + n + QStringLiteral(" : ") +
           texte::NettoieTexte(HEXAGRAMMES[QStringLiteral("Nom")]) + QStringLiteral(" \\par ") +
           texte::NettoieTexte(HEXAGRAMMES[QStringLiteral("comment")]) + QStringLiteral(" } \\par ");
}

// Les commentaires et les six traits de l'hexagramme de la ligne courante ; corps en demi-points.
QString CorpsHexagramme(plateforme::Recordset& HEXAGRAMMES, int corps)
{
    QString rtf;
    const QVariant ordre = HEXAGRAMMES[QStringLiteral("ordre")];
    if (ARemplir(ordre))
        rtf +=
            QStringLiteral("\\fs%1\\qc {\\b\\ul L'ordre de succession des hexagrammes :} \\par \\ql\\fs%2 ")
                .arg(corps + 8)
                .arg(corps) +
            ConvertitTexteRtf(ordre);
    rtf += Section(QStringLiteral("La connexion des hexagrammes entre eux"),
                   HEXAGRAMMES[QStringLiteral("Connexion")], corps);
    rtf += Section(QStringLiteral("Le jugement"), HEXAGRAMMES[QStringLiteral("Jugement")], corps);
    rtf += Section(QStringLiteral("Commentaire sur la décision"),
                   HEXAGRAMMES[QStringLiteral("CommentDecision")], corps);
    rtf += Section(QStringLiteral("L'image"), HEXAGRAMMES[QStringLiteral("Image")], corps);
    rtf += QStringLiteral("\\par\\par\\fs%1\\qc {\\b\\ul Les traits :} \\par ").arg(corps + 8);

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
        rtf += QStringLiteral("\\fs%1\\ql {\\b\\ul ").arg(corps) + mot +
               QString::fromUtf8(kPlacesTraits[i - 1]) + QStringLiteral("\\ql\\fs%1 ").arg(corps) +
               ConvertitTexteRtf(texteTrait) + QStringLiteral(" \\par ");
    }

    // Les textes sont ceux du programme : le crédit le dit.
    rtf += QStringLiteral(" \\par\\par\\par Livre des Transformations : textes propres au logiciel Kelan");
    return rtf;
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
    return QStringLiteral("{{") + EnteteHexagramme(HEXAGRAMMES, NumeroHexagramme, Titre) +
           CorpsHexagramme(HEXAGRAMMES, 24) + QStringLiteral("}}");
}

void AfficheHexagramme(page::ControlePage& planche, plateforme::Recordset& HEXAGRAMMES, int NumeroHexagramme,
                       const QString& Titre)
{
    EnregistreUneFois();
    // Poser l'image déplace la position courante ; le texte, lui, suit ce que la page porte déjà.
    const double x = planche.CurrentX;
    const double y = planche.CurrentY;
    dessin::PlaceImageCarree(planche, 90, 8,
                             dessin::ChargeImage(QStringLiteral("H%1").arg(NumeroHexagramme)));
    const auto& boites = planche.boitesFeuilleCourante();
    const double basImage = boites.empty() ? y : boites.back().bas;
    planche.CurrentX = x;
    planche.CurrentY = y;
    planche.TextRTF(QStringLiteral("{{") + EnteteHexagramme(HEXAGRAMMES, NumeroHexagramme, Titre) +
                    QStringLiteral("}}"));
    // Les commentaires commencent sous l'image, et la description tient sur sa feuille : le
    // corps descend d'un demi-point à la fois, jusqu'à 9 points, tant qu'elle déborde.
    if (planche.nombreFeuilles() > 0 && basImage > planche.CurrentY)
        planche.CurrentY = basImage + 60;
    const double place = planche.PageHeight() - planche.MarginBottom - planche.CurrentY;
    const double largeur = planche.PageWidth() - planche.MarginLeft - planche.MarginRight;
    int corps = 24;
    for (; corps > 18; --corps)
    {
        planche.TextBox(QStringLiteral("{{") + CorpsHexagramme(HEXAGRAMMES, corps) + QStringLiteral("}}"), 0,
                        0, largeur, 0, true, true);
        if (planche.TextHei() <= place)
            break;
    }
    planche.TextRTF(QStringLiteral("{{") + CorpsHexagramme(HEXAGRAMMES, corps) + QStringLiteral("}}"));
}

QString CheminImageYiKing(const QString& cle)
{
    EnregistreUneFois();
    return QStringLiteral(":/images/%1.svg").arg(cle);
}

} // namespace inspecteur
